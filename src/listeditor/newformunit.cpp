#include "newformunit.h"

TNewListForm::TNewListForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("NewListForm"));
}
