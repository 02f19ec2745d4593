// The window icon comes from the program's resources in every drawn size.
#include "ui/app/ApplicationIcon.h"

#include <gtest/gtest.h>

#include "ui/app/EmbeddedResources.h"

namespace kelmaro {
namespace {

TEST(ApplicationIcon, HoldsEverySizeAsARealPicture) {
    LoadEmbeddedResources();
    const QIcon icon = ApplicationIcon();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage picture = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size)) << size;
        // The rounded corners are mostly see-through, the middle (the black well) is opaque.
        EXPECT_LT(qAlpha(picture.pixel(0, 0)), 128) << size;
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255) << size;
    }
}

}  // namespace
}  // namespace kelmaro
