/*
 * Holds the process-wide service pointers, all null until someone sets them.
 */
#include "Services.h"

TServices &Services()
{
    static TServices services;
    return services;
}
