#pragma once
// The options: language, sound, music and background, each a button with a
// line that tells its state, and the game's name and version. Changes take
// effect at once and stay in memory; they are stored when the game ends.

#include <QDialog>

class QLabel;

namespace quendle {

class DialogPictures;
class MusicSwitch;
class PictureButton;
class TurnedLabel;
struct Settings;

class TOptionDlg : public QDialog {
    Q_OBJECT
public:
    TOptionDlg(const DialogPictures& pictures, Settings& settings, MusicSwitch& music, QWidget* mainWindow);

    void SetMusic(MusicSwitch& music) { music_ = &music; }

    // Every text from the current settings, in the current language.
    void ApplyOptionTexts();
    // Fresh texts, then the dialog modally.
    void Execute();

    PictureButton *OKBtn, *TongueBtn, *SoundBtn, *MusicBtn, *BackBtn;
    QLabel *OptLabel, *TongueLabel, *SoundLabel, *MusicLabel, *BackLabel;
    TurnedLabel *ProgLabel, *VersionLabel;

signals:
    // The main window follows at once: hints and caption, or the board picture.
    void LanguageChanged();
    void BackgroundChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TongueBtnClick();
    void SoundBtnClick();
    void MusicBtnClick();
    void BackBtnClick();

    const DialogPictures& pictures_;
    Settings& settings_;
    MusicSwitch* music_;
    QWidget* mainWindow_;
};

}  // namespace quendle
