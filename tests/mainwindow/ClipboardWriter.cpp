// A second program on the same display for the clipboard tests: it puts the
// text given as its argument on the clipboard, prints "ready", and keeps
// serving it until its standard input closes or another program takes the
// clipboard. Exits on its own after a minute in any case.

#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: clipboard_writer TEXT\n", stderr);
        return 2;
    }
    const QString text = QString::fromUtf8(argv[1]);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app, &input] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            app.quit();
        }
    });
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [&app, clipboard] {
        if (!clipboard->ownsClipboard())
            app.quit();
    });
    QTimer::singleShot(60'000, &app, &QCoreApplication::quit);

    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
