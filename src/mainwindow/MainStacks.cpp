// The sixteen stack slots pStack1 .. pStack16 and StackList.

#include "main.h"

void TMainForm::ConnectStackHandlers()
{
}

void TMainForm::RebuildStackList()
{
    // StackList takes the entry texts of the sixteen slots.
}
