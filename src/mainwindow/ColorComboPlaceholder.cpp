#include "ColorComboPlaceholder.h"

#include "colourlists/BuiltinColorLists.h"
#include "colourlists/ColorListLine.h"

#include <QStringListModel>

TColorComboPlaceholder::TColorComboPlaceholder(QWidget *parent)
    : QComboBox(parent)
{
    ColorList = BuiltInColorLists()[2].Lines();
    ColorList.append(QStringLiteral("More,200 200 200"));
    QStringList names;
    names.reserve(ColorList.size());
    for (const QString &line : std::as_const(ColorList))
        names.append(ReadLineName(line, Separator1));
    // A plain list of texts: far lighter than one item object per colour.
    setModel(new QStringListModel(names, this));
    setCurrentIndex(0);
}
