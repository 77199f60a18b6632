#pragma once

#include <QString>
#include <QStringList>

class Prompts;
class SystemTray;

// The places where the program touches the outside world, other than the
// settings and list files it is told to use. The application creates the real
// ones once at start (see QtServices); tests replace them with fakes.

// The folders the program reads and writes by default.
class Folders
{
public:
    virtual ~Folders() = default;
    // The folder of the executable, ending in a separator.
    virtual QString ProgramFolder() = 0;
    // The per-user data folder of the program, ending in a separator (not
    // created here).
    virtual QString UserDataFolder() = 0;
    // The process's current folder, ending in a separator.
    virtual QString CurrentFolder() = 0;
};

// Opening files, folders and links with their associated program, and
// starting a process (with an argument list: no command line is ever built).
class Launcher
{
public:
    virtual ~Launcher() = default;
    virtual bool OpenDocument(const QString &path) = 0;
    virtual bool OpenUrl(const QString &url) = 0;
    virtual bool StartProcess(const QString &program, const QStringList &arguments) = 0;
};

// The source of random numbers and of waiting.
class Chance
{
public:
    virtual ~Chance() = default;
    // A uniform whole number 0 .. range - 1.
    virtual int Random(int range) = 0;
    // Blocks for the given time (the real one sleeps; fakes return at once).
    virtual void Pause(int milliseconds) = 0;
};

struct TServices
{
    Prompts *prompts = nullptr;
    Folders *folders = nullptr;
    Launcher *launcher = nullptr;
    Chance *chance = nullptr;
    SystemTray *tray = nullptr;
};

// The services in use. Set once by the application (or a test) before any
// window is created.
TServices &Services();
