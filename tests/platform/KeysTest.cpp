#include <gtest/gtest.h>

#include <Qt>

#include "platform/Keys.h"

namespace platform = kelmaro::platform;

namespace {

struct KeyCase {
    int qtKey;
    std::uint16_t vk;
};

TEST(KeysTest, QtKeysBecomeVirtualKeyCodes) {
    const KeyCase cases[] = {
        {Qt::Key_Space, 32}, {Qt::Key_Left, 37},   {Qt::Key_Up, 38},     {Qt::Key_Right, 39}, {Qt::Key_Down, 40},
        {Qt::Key_P, 80},     {Qt::Key_A, 65},      {Qt::Key_Z, 90},      {Qt::Key_0, 48},     {Qt::Key_F1, 112},
        {Qt::Key_F2, 113},   {Qt::Key_Escape, 27}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::VirtualKeyFromQt(c.qtKey), c.vk) << "Qt key " << c.qtKey;
        EXPECT_EQ(platform::VirtualKeyFromQt(platform::QtKeyFromVirtualKey(c.vk)), c.vk);
    }
    EXPECT_EQ(platform::VirtualKeyFromQt(Qt::Key_unknown), 0);
}

}  // namespace
