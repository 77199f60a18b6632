/*
 * Replaces the program's dialogs, folders, launcher, random draws and tray with objects a test can
 * steer and inspect. A FakeServices object saves the current Services() set, points it at its own
 * members and restores the old set when it is destroyed. A test fills the queues and flags first,
 * runs the code that calls through Services(), and then reads the public records. A queue that has
 * run out answers no, cancelled or 0, so a prompt nobody planned for does not block the run.
 */
#pragma once

#include "mainwindow/Prompts.h"
#include "mainwindow/Services.h"
#include "platform/SystemTray.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <optional>

// Services for tests: every prompt is recorded and answered from queues the
// test fills; folders live in a temporary directory; no modal window opens.
struct PromptRecord
{
    QString kind; // "information", "yesno", "okcancel", "error", "message", "input", "open", "save", "colour"
    QString text;
    QString title;
};

// A call is recorded before it is answered, so records keeps the order of the calls even when the
// answer is a refusal. Yes/no and OK/Cancel questions draw from the same answers queue, and open
// and save from the same files queue, so a test must queue its answers in the order the code will
// ask.
class FakePrompts : public Prompts
{
public:
    QList<PromptRecord> records;
    std::deque<bool> answers;                  // for ConfirmYesNo / ConfirmOkCancel / InputQuery (default: false)
    std::deque<QString> inputs;                // InputQuery answers
    std::deque<std::optional<FileDialogResult>> files; // OpenFile / SaveFile answers (default: cancelled)
    std::deque<std::optional<TGraphicsColor>> colours; // ChooseColor answers (default: cancelled)
    QList<FileDialogRequest> fileRequests;
    QList<ColorDialogRequest> colourRequests;

    void Information(const QString &text, const QString &title) override { records.append({"information", text, title}); }
    bool ConfirmYesNo(const QString &text, const QString &title) override
    {
        records.append({"yesno", text, title});
        return take(answers, false);
    }
    bool ConfirmOkCancel(const QString &text, const QString &title) override
    {
        records.append({"okcancel", text, title});
        return take(answers, false);
    }
    void Error(const QString &text, const QString &title) override { records.append({"error", text, title}); }
    void Message(const QString &text) override { records.append({"message", text, QString()}); }
    bool InputQuery(const QString &caption, const QString &prompt, QString &value) override
    {
        records.append({"input", prompt, caption});
        // With nothing queued the prompt counts as cancelled and value keeps what the caller put
        // in. A queued empty string is still an accepted answer.
        if (inputs.empty())
            return false;
        value = inputs.front();
        inputs.pop_front();
        return true;
    }
    std::optional<FileDialogResult> OpenFile(const FileDialogRequest &request) override
    {
        // The title fills both text and title of the record; the full request goes to
        // fileRequests, which SaveFile shares.
        records.append({"open", request.title, request.title});
        fileRequests.append(request);
        return take(files, std::optional<FileDialogResult>());
    }
    std::optional<FileDialogResult> SaveFile(const FileDialogRequest &request) override
    {
        records.append({"save", request.title, request.title});
        fileRequests.append(request);
        return take(files, std::optional<FileDialogResult>());
    }
    std::optional<TGraphicsColor> ChooseColor(const ColorDialogRequest &request) override
    {
        records.append({"colour", request.title, request.title});
        colourRequests.append(request);
        return take(colours, std::optional<TGraphicsColor>());
    }

    QList<PromptRecord> ofKind(const QString &kind) const
    {
        QList<PromptRecord> out;
        for (const PromptRecord &r : records)
            if (r.kind == kind)
                out.append(r);
        return out;
    }

private:
    // Removes and returns the front answer, or returns fallback when the queue is empty. T is
    // deduced from both arguments, so the callers have to spell out an empty optional of the right
    // type; std::nullopt would not compile.
    template<typename T>
    static T take(std::deque<T> &queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        // The answer is copied out before it leaves the queue.
        struct PopFront
        {
            // Has to be a reference: with a copy the pop would leave the real queue unchanged and
            // the same answer would come back again.
            std::deque<T> &queue;
            ~PopFront() { queue.pop_front(); }
        } pop{queue};
        return queue.front();
    }
};

class FakeFolders : public Folders
{
public:
    FakeFolders()
    {
        // Creates the program and current folders but not the user data folder, so code that
        // writes there has to make it first.
        QDir(root.path()).mkpath(QStringLiteral("program"));
        QDir(root.path()).mkpath(QStringLiteral("current"));
    }
    QString ProgramFolder() override { return root.path() + QStringLiteral("/program/"); }
    QString UserDataFolder() override { return root.path() + QStringLiteral("/userdata/Spectrelle/"); }
    QString CurrentFolder() override { return root.path() + QStringLiteral("/current/"); }

    // Deletes the folder and its contents when the fake is destroyed, so the paths handed out must
    // not be used after that.
    QTemporaryDir root;
};

class FakeLauncher : public Launcher
{
public:
    QStringList opened;
    QList<QStringList> started;
    // One switch answers all three calls. A call is recorded even when result is false, and
    // documents and URLs share the opened list.
    bool result = true;
    bool OpenDocument(const QString &path) override
    {
        opened << path;
        return result;
    }
    bool OpenUrl(const QString &url) override
    {
        opened << url;
        return result;
    }
    bool StartProcess(const QString &program, const QStringList &arguments) override
    {
        // The program comes first in the recorded list, followed by its arguments.
        started << (QStringList{program} + arguments);
        return result;
    }
};

class FakeChance : public Chance
{
public:
    std::deque<int> draws; // answered in order; 0 when empty
    QList<int> pauses;
    int Random(int range) override
    {
        if (draws.empty())
            return 0;
        const int v = draws.front();
        draws.pop_front();
        // Brings a queued draw below range: 7 with a range of 5 gives 2. A range of 0 or less
        // gives 0 but still uses up the draw.
        return range > 0 ? v % range : 0;
    }
    // Notes the length and returns at once, so tests do not wait.
    void Pause(int milliseconds) override { pauses << milliseconds; }
};

// A tray that records what the window asked of it; tests click the icon and
// the menu items through it. Without a tray (available false) the window
// must still find a way back.
class FakeTray : public SystemTray
{
public:
    bool available = true;
    QString hint;
    bool visible = false;
    QList<QStringList> balloons; // {title, text}
    Handlers handlers;

    bool IsAvailable() override { return available; }
    void SetHandlers(Handlers h) override { handlers = std::move(h); }
    void SetHint(const QString &h) override { hint = h; }
    void SetVisible(bool v) override { visible = v; }
    bool IsVisible() const override { return visible; }
    void ShowBalloon(const QString &title, const QString &text) override { balloons.append({title, text}); }

    void click()
    {
        // A click before SetHandlers, or with no Clicked handler set, does nothing.
        if (handlers.Clicked)
            handlers.Clicked();
    }
    // The menu item with this caption.
    void choose(const QString &caption)
    {
        // MenuCaptions and MenuItems are parallel lists, so the position of the caption picks the
        // callback. If two captions are equal the first one is taken, and an unknown caption ends
        // the test program.
        const qsizetype i = handlers.MenuCaptions.indexOf(caption);
        if (i < 0 || std::size_t(i) >= handlers.MenuItems.size())
            qFatal("no tray menu item %s", qPrintable(caption));
        handlers.MenuItems[std::size_t(i)]();
    }
};

// Installs a full set of fakes for the lifetime of the object.
class FakeServices
{
public:
    FakeServices()
        : m_previous(Services())
    {
        // The set holds pointers to the members of this object, so code that uses Services() must
        // be finished before the object goes.
        Services() = TServices{&prompts, &folders, &launcher, &chance, &tray};
    }
    // This body runs before the members are destroyed, so Services() no longer points at the fakes
    // when they go. Nested objects must be destroyed in reverse order, or an older set would be
    // put back too early.
    ~FakeServices() { Services() = m_previous; }
    FakeServices(const FakeServices &) = delete;
    FakeServices &operator=(const FakeServices &) = delete;

    FakePrompts prompts;
    FakeFolders folders;
    FakeLauncher launcher;
    FakeChance chance;
    FakeTray tray;

private:
    TServices m_previous;
};
