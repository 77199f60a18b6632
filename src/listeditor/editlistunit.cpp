#include "editlistunit.h"

TEditListForm::TEditListForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("EditListForm"));
}
