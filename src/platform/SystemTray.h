#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The program's icon in the desktop's system tray, with its hint, its menu and
// a balloon message. The application installs the Qt one (QtSystemTray);
// tests a fake that records what was asked and lets them click.
class SystemTray
{
public:
    virtual ~SystemTray() = default;

    struct Handlers
    {
        // A click on the icon.
        std::function<void()> Clicked;
        // The menu: one caption per item, and what each item does.
        QStringList MenuCaptions;
        std::vector<std::function<void()>> MenuItems;
    };

    // Whether the desktop has a tray at all (many Linux desktops have none).
    virtual bool IsAvailable() = 0;
    // What the icon does; given once, before the icon is first shown.
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void SetHint(const QString &hint) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    // An information balloon that stays until the user dismisses it.
    virtual void ShowBalloon(const QString &title, const QString &text) = 0;
};
