#include <QApplication>
#include <QMainWindow>

// The yardstick of the start-up benchmark: a Qt Widgets program that shows
// one empty main window and exits, as the program does with
// --exit-after-start. Whatever the machine, the program's start-up is
// compared with this one in the same run.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1280, 800);
    window.show();
    QApplication::processEvents();
    return 0;
}
