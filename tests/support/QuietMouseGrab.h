#pragma once

#include <QByteArray>
#include <QtGlobal>

// The offscreen platform cannot grab the mouse and says so on every grab;
// widgets that grab it work all the same. Drops that one warning.
inline void QuietMouseGrabWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (text == QLatin1String("This plugin does not support grabbing the mouse"))
            return;
        if (previous)
            previous(type, context, text);
    });
}
