#pragma once

// What the tests of the main window share: fake services and fresh globals
// for each test function, the window's controls by name, the files in its
// fake folders, and colours made current as the user makes them.

#include "mainwindow/MainGlobals.h"
#include "mainwindow/main.h"

#include "controls/LabeledEdit.h"
#include "controls/StackPanel.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

template<typename T>
T *control(QWidget *form, const QString &name)
{
    T *c = form->findChild<T *>(name);
    if (!c)
        qFatal("no control named %s", qPrintable(name));
    return c;
}

template<typename T>
T *control(QWidget *form, const char *name)
{
    return control<T>(form, QString::fromLatin1(name));
}

// The base of a main-window test class. Its init() calls startMainUnit()
// before making a window, its cleanup() stopMainUnit() after the window is
// gone.
class MainFormFixture
{
protected:
    std::unique_ptr<FakeServices> services;

    void startMainUnit()
    {
        services = std::make_unique<FakeServices>();
        InitialiseMainUnit();
    }

    void stopMainUnit()
    {
        FinaliseMainUnit();
        services.reset();
    }

    QString programFolder() const { return services->folders.ProgramFolder(); }
    QString userFolder() const { return services->folders.UserDataFolder(); }
    QString userSettings() const { return userFolder() + QStringLiteral("Spectrelle.ini"); }

    // Makes c current as the colour dialog does when the user confirms it
    // (with an undo step).
    void commitThroughDialog(TMainForm &form, TGraphicsColor c)
    {
        services->prompts.colours.push_back(c);
        control<QToolButton>(&form, "btnColorDial1")->click();
    }
};

// The value field names, by notation.
inline const QStringList &valueFieldNames()
{
    static const QStringList names = {
        QStringLiteral("lbeHEX0"), QStringLiteral("lbeHEX1"),  QStringLiteral("lbeDEC"),   QStringLiteral("lbeRGB0"),
        QStringLiteral("lbeRGB1"), QStringLiteral("lbeOKLCH"), QStringLiteral("lbeHSV0"),  QStringLiteral("lbeHSV1"),
        QStringLiteral("lbeHSL"),  QStringLiteral("lbeCMYK0"), QStringLiteral("lbeCMYK1"), QStringLiteral("lbeCPLUS"),
        QStringLiteral("lbeVB"),   QStringLiteral("lbeDELPHI"), QStringLiteral("lbeINT"),
    };
    return names;
}

inline TLabeledEdit *valueField(QWidget *form, int notation)
{
    return control<TLabeledEdit>(form, valueFieldNames().at(notation));
}

// The all-values panel shown as its button shows it.
inline void showValues(TMainForm &form)
{
    ValuesHidden = false;
    form.pnColorNames->show();
    form.FillAllNotationEdits(form.CurrentColor());
}

// The notation chosen from code (no handler runs).
inline void chooseNotation(TMainForm &form, int notation)
{
    control<QComboBox>(&form, "CopyAs")->setCurrentIndex(notation);
}

// Lets the event loop run until it has nothing left to do and waits, which
// is when the window's idle-time update runs.
inline void runUntilIdle()
{
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

// The swatch of stack slot 1 .. 16.
inline TStackPanel *swatch(QWidget *form, int slot)
{
    return control<TStackPanel>(form, QStringLiteral("pStack%1").arg(slot));
}

// The colours of the sixteen stack slots, slot 1 first.
inline QList<TGraphicsColor> slotColors(QWidget *form)
{
    QList<TGraphicsColor> colors;
    for (int slot = 1; slot <= 16; ++slot)
        colors.append(swatch(form, slot)->color());
    return colors;
}
