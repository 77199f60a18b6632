#include "mainwindow/main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Spectrelle"));
    TMainForm mainForm;
    mainForm.show();
    return app.exec();
}
