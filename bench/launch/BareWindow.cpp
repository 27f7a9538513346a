// The yardstick for the game's launch: a bare Qt window of the game's size and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.setFixedSize(792, 573);
    window.show();
    return QApplication::exec();
}
