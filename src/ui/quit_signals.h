#pragma once
// Ends the game cleanly when the desktop, `kill` or Ctrl+C asks it to
// (SIGTERM, SIGHUP, SIGINT). A signal handler may do almost nothing, so it
// only writes the signal's number into a socket pair; a socket notifier reads
// it in the event loop, where the game can save and close as usual.

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace quendle {

class QuitSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one instance at a time.
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    // Why the handlers could not be installed; empty when they are.
    const QString& Problem() const { return problem_; }

signals:
    void Received(int signal);

private:
    void ReadSignal();

    QSocketNotifier* notifier_ = nullptr;
    QString problem_;
};

}  // namespace quendle
