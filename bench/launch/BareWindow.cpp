// The yardstick for the game's launch: a bare Qt window of the game's size with one label and one
// push button, so that fonts and text rendering start as they must for any window with text.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.setFixedSize(792, 573);
    QLabel label("One line of text to draw", &window);
    label.setGeometry(300, 100, 200, 20);
    QPushButton button("Push", &window);
    button.setGeometry(340, 200, 110, 30);
    window.show();
    return QApplication::exec();
}
