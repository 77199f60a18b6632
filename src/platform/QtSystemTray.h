#pragma once

#include "SystemTray.h"

#include <QIcon>
#include <memory>

class QMenu;
class QSystemTrayIcon;

// The tray through QSystemTrayIcon. Nothing of it is made before the event
// loop runs: the icon and its menu come into being one pass after the first
// request, so the main window appears without waiting for the desktop's tray.
class QtSystemTray : public SystemTray
{
public:
    QtSystemTray();
    ~QtSystemTray() override;

    bool IsAvailable() override;
    void SetHandlers(Handlers handlers) override;
    void SetHint(const QString &hint) override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override { return m_visible; }
    void ShowBalloon(const QString &title, const QString &text) override;

private:
    void Realise();
    void ScheduleRealise();

    Handlers m_handlers;
    QString m_hint;
    bool m_visible = false;
    bool m_scheduled = false;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    std::unique_ptr<QMenu> m_menu;
};
