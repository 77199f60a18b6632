/*
 * Holds the one TScreenServices, whose screen is null until something installs it.
 */
#include "ScreenAccess.h"

TScreenServices &ScreenServices()
{
    static TScreenServices services;
    return services;
}
