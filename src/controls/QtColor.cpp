/*
 * Carries colours between TGraphicsColor and QColor and lets the application palette supply the
 * system colours. Once the resolver is installed, GraphicsColorToQColor on a system colour runs
 * through ResolveColor into PaletteSystemColor, whose palette colour comes back packed as plain
 * red, green and blue, ready to be unpacked.
 */
#include "QtColor.h"

#include <QGuiApplication>
#include <QPalette>

QColor GraphicsColorToQColor(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(ResolveColor(color));
    return QColor(c.R, c.G, c.B);
}

TGraphicsColor QColorToGraphicsColor(const QColor &color)
{
    // Converted once here, so a colour held as HSV is not converted again by each of the three
    // getters.
    const QColor rgb = color.toRgb();
    return PackRGB(rgb.red(), rgb.green(), rgb.blue());
}

TGraphicsColor PaletteSystemColor(const QPalette &palette, int slot)
{
    const auto role = [&palette](QPalette::ColorGroup group, QPalette::ColorRole r) {
        return QColorToGraphicsColor(palette.color(group, r));
    };
    constexpr QPalette::ColorGroup active = QPalette::Active;
    switch (slot) {
    case 4: return role(active, QPalette::Window);           // menu
    case 5: return role(active, QPalette::Base);             // window
    case 7: return role(active, QPalette::WindowText);       // menu text
    case 8: return role(active, QPalette::WindowText);       // window text
    case 13: return role(active, QPalette::Highlight);
    case 14: return role(active, QPalette::HighlightedText);
    case 15: return role(active, QPalette::Button);          // button face
    case 17: return role(QPalette::Disabled, QPalette::Text); // grey text
    case 18: return role(active, QPalette::ButtonText);
    case 23: return role(active, QPalette::ToolTipText);
    case 24: return role(active, QPalette::ToolTipBase);
    default: return DefaultSystemColor(slot);
    }
}

void InstallPaletteSystemColorResolver()
{
    SetSystemColorResolver([](int slot) {
        // The palette is fetched when a slot is asked for, not at installation, so a later palette
        // change reaches the next lookup.
        if (!qGuiApp)
            return DefaultSystemColor(slot);
        return PaletteSystemColor(QGuiApplication::palette(), slot);
    });
}
