#pragma once

#include <QString>
#include <stdexcept>

// Thrown by every strict text-to-number conversion and by the places that
// read a field that is not there. Handlers that start such work catch it and
// show the message in an error box; nothing lets it cross Qt's event dispatch.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    QString message() const { return m_message; }

private:
    QString m_message;
};
