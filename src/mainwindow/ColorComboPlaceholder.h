#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

// Stands in for the named-colour combo box in the bottom panel until the real
// one, which paints each colour, takes its place: a plain drop-down of the
// colour names that keeps the separators, the name switch and the selected
// index the main window reads and writes. It starts with the design list
// (the lines of "tnc_colorslist" and "More,200 200 200").
class TColorComboPlaceholder : public QComboBox
{
    Q_OBJECT

public:
    explicit TColorComboPlaceholder(QWidget *parent = nullptr);

    QString Separator1 = QStringLiteral(",");
    QString Separator2 = QStringLiteral(" ");
    bool ShowNames = true;
    QStringList ColorList;
};
