#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <unistd.h>

// Root reads and writes any file whatever its permissions, so tests of files
// that cannot be read or folders that cannot be written run as "nobody" for
// their duration when started as root. The real user stays root, which lets
// the scope switch back.
class AsUnprivilegedUser
{
public:
    AsUnprivilegedUser()
    {
        if (geteuid() == 0)
            m_dropped = seteuid(65534) == 0;
    }
    ~AsUnprivilegedUser()
    {
        if (m_dropped && seteuid(0) != 0)
            qFatal("cannot switch back to root");
    }
    bool failed() const { return geteuid() == 0; }
    AsUnprivilegedUser(const AsUnprivilegedUser &) = delete;
    AsUnprivilegedUser &operator=(const AsUnprivilegedUser &) = delete;

private:
    bool m_dropped = false;
};

// Lets every user into a folder of the temporary tree.
inline bool openToEveryone(const QString &path, QFileDevice::Permissions extra = {})
{
    const auto all = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::WriteOwner;
    return QFile::setPermissions(path, all | extra);
}
#endif
