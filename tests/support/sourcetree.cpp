/*
 * Turns two paths fixed by build-time macros into filesystem paths.
 */
#include "support/sourcetree.h"

std::filesystem::path ShippedDataFolder()
{
    return ZOZO_DATA_DIR;
}

std::filesystem::path IconSvgFile()
{
    return ZOZO_ICON_SVG;
}
