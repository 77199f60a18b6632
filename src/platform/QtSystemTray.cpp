/*
 * Keeps the wanted handlers, hint and visibility in members and builds the real icon from them in
 * Realise, once. SetVisible(true) puts the building off to the event loop, while ShowBalloon
 * builds at once because it needs the icon. After that the setters for hint and visibility act on
 * the icon directly. Handlers have to be given before the building, since the menu is not rebuilt.
 */
#include "QtSystemTray.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

QtSystemTray::QtSystemTray() = default;

// Members are destroyed in reverse order of declaration, which would take m_menu first; the
// explicit resets turn that round.
QtSystemTray::~QtSystemTray()
{
    // The menu must outlive the icon that shows it.
    m_icon.reset();
    m_menu.reset();
}

bool QtSystemTray::IsAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtSystemTray::SetHandlers(Handlers handlers)
{
    m_handlers = std::move(handlers);
}

void QtSystemTray::SetHint(const QString &hint)
{
    m_hint = hint;
    if (m_icon)
        m_icon->setToolTip(hint);
}

void QtSystemTray::SetVisible(bool visible)
{
    m_visible = visible;
    if (m_icon)
        m_icon->setVisible(visible);
    else if (visible)
        ScheduleRealise();
}

void QtSystemTray::ShowBalloon(const QString &title, const QString &text)
{
    // A balloon with neither title nor text shows nothing on the desktops that
    // show balloons at all; some notification services would show an empty
    // box, so none is asked for.
    if (title.isEmpty() && text.isEmpty())
        return;
    Realise();
    m_icon->showMessage(title, text, QSystemTrayIcon::Information, 0);
}

void QtSystemTray::ScheduleRealise()
{
    // Several requests before the event loop turns lead to one building. Realise reads m_visible
    // then, so SetVisible(true) followed by SetVisible(false) gives a hidden icon.
    if (m_scheduled || m_icon)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, qApp, [this] {
        m_scheduled = false;
        Realise();
    });
}

void QtSystemTray::Realise()
{
    if (m_icon)
        return;
    m_menu = std::make_unique<QMenu>();
    m_menu->setObjectName(QStringLiteral("pmTrayIcon"));
    for (qsizetype i = 0; i < m_handlers.MenuCaptions.size(); ++i) {
        QAction *item = m_menu->addAction(m_handlers.MenuCaptions.at(i));
        item->setObjectName(QStringLiteral("MenuItem") + QString::number(i + 1));
        // Captions may outnumber handlers: with three captions and two handlers the third item
        // appears but does nothing.
        if (std::size_t(i) < m_handlers.MenuItems.size()) {
            const auto handler = m_handlers.MenuItems[std::size_t(i)];
            QObject::connect(item, &QAction::triggered, item, [handler] {
                if (handler)
                    handler();
            });
        }
    }
    QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull()) {
        // Without an application icon the tray would show an empty space.
        QPixmap square(32, 32);
        square.fill(QColor(0xE8, 0x13, 0x13));
        icon = QIcon(square);
    }
    m_icon = std::make_unique<QSystemTrayIcon>(icon);
    m_icon->setObjectName(QStringLiteral("TrayIcon"));
    m_icon->setToolTip(m_hint);
    m_icon->setContextMenu(m_menu.get());
    QObject::connect(m_icon.get(), &QSystemTrayIcon::activated, m_icon.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         // Trigger is the plain click; a double click, a middle click or a request
                         // for the menu does not call Clicked.
                         if (reason == QSystemTrayIcon::Trigger && m_handlers.Clicked)
                             m_handlers.Clicked();
                     });
    m_icon->setVisible(m_visible);
}
