#include "game/BlockShapes.h"

namespace kelmaro {

// Box row 1 is the top of the box; each text runs from box column 1 to 4.
// Index 0 of every dimension stays empty so the game's 1-based numbers index
// the table directly.
const char* const BlockShapes[ShapeCount + 1][RotationCount + 1][BoxSize + 1] = {
    {},
    {
        // shape 1
        {},
        {nullptr, " *  ", "x*xx", " *  ", " *  "},  // rotation 1
        {nullptr, " x  ", "****", " x  ", " x  "},  // rotation 2
        {nullptr, " *  ", "x*xx", " *  ", " *  "},  // rotation 3
        {nullptr, " x  ", "****", " x  ", " x  "},  // rotation 4
    },
    {
        // shape 2
        {},
        {nullptr, "x** ", "x*x ", " *  ", "    "},  // rotation 1
        {nullptr, "* x ", "*** ", " xx ", "    "},  // rotation 2
        {nullptr, "xx* ", "  * ", " ** ", "    "},  // rotation 3
        {nullptr, "*** ", " x* ", " x  ", "    "},  // rotation 4
    },
    {
        // shape 3
        {},
        {nullptr, "x** ", "x * ", "  * ", "    "},  // rotation 1
        {nullptr, "*** ", "*x  ", " xx ", "    "},  // rotation 2
        {nullptr, " *x ", "x*x ", " ** ", "    "},  // rotation 3
        {nullptr, " x* ", "*** ", "  x ", "    "},  // rotation 4
    },
    {
        // shape 4
        {},
        {nullptr, " *x ", "x** ", "  * ", "    "},  // rotation 1
        {nullptr, " ** ", "**x ", "  x ", "    "},  // rotation 2
        {nullptr, " *x ", "x** ", "  * ", "    "},  // rotation 3
        {nullptr, " ** ", "**x ", "  x ", "    "},  // rotation 4
    },
    {
        // shape 5
        {},
        {nullptr, "xx* ", " ** ", " *  ", "    "},  // rotation 1
        {nullptr, "**x ", " ** ", " x  ", "    "},  // rotation 2
        {nullptr, "xx* ", " ** ", " *  ", "    "},  // rotation 3
        {nullptr, "**x ", " ** ", " x  ", "    "},  // rotation 4
    },
    {
        // shape 6
        {},
        {nullptr, " *  ", "x** ", " *  ", "    "},  // rotation 1
        {nullptr, " *  ", "*** ", " x  ", "    "},  // rotation 2
        {nullptr, " *  ", "**x ", " *  ", "    "},  // rotation 3
        {nullptr, " x  ", "*** ", " *  ", "    "},  // rotation 4
    },
    {
        // shape 7
        {},
        {nullptr, " ** ", " ** ", "    ", "    "},  // rotation 1
        {nullptr, " ** ", " ** ", "    ", "    "},  // rotation 2
        {nullptr, " ** ", " ** ", "    ", "    "},  // rotation 3
        {nullptr, " ** ", " ** ", "    ", "    "},  // rotation 4
    },
};

char ShapeCell(int shape, int rotation, int row, int col) {
    // Outside the table there is nothing of the block: a blank cell.
    if (shape < 1 || shape > ShapeCount || rotation < 1 || rotation > RotationCount || row < 1 || row > BoxSize ||
        col < 1 || col > BoxSize) {
        return ' ';
    }
    return BlockShapes[shape][rotation][row][col - 1];
}

}  // namespace kelmaro
