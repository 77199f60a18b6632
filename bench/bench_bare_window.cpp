// The baseline of the start-up script: a bare Qt widgets window of the main
// window's size, shown at once.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(569, 405);
    window.show();
    return QApplication::exec();
}
