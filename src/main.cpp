#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Quendle V2.3");
    window.setMinimumSize(750, 560);
    window.show();
    return app.exec();
}
