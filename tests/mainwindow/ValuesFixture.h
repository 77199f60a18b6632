#pragma once

// What the tests of the value fields, copy and paste and of the undo
// commands share: a main window on fake services, its controls by name, and
// commits made as the user makes them.

#include "mainwindow/MainGlobals.h"
#include "mainwindow/main.h"

#include "controls/LabeledEdit.h"
#include "support/FakeServices.h"

#include <QComboBox>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace values_fixture {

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

// Makes c current as the colour dialog does when the user confirms it (with
// an undo step).
inline void commitThroughDialog(FakeServices &services, TMainForm &form, TGraphicsColor c)
{
    services.prompts.colours.push_back(c);
    control<QToolButton>(&form, "btnColorDial1")->click();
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

} // namespace values_fixture
