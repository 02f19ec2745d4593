// The looks at the system behind the display check: Unix sockets that are
// listened on or left behind, handed-over file descriptors, an X display
// without a server, and Qt's installed platform plugins.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <string>

#include "platform/DisplayProbes.h"
#include "tests/support/DeadXDisplay.h"

namespace kelmaro::platform {
namespace {

// A Unix socket bound at path; listened on, or closed again (the file a
// compositor that died leaves behind).
int BindSocket(const std::string& path, bool listening) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    if (listening) {
        EXPECT_EQ(listen(fd, 4), 0);
        return fd;
    }
    close(fd);
    return -1;
}

TEST(DisplayProbes, OnlyASocketListenedOnAnswers) {
    QTemporaryDir folder;
    const std::string base = folder.path().toStdString();
    const int live = BindSocket(base + "/wayland-0", true);
    BindSocket(base + "/wayland-dead", false);
    SystemDisplayProbes probes;
    EXPECT_TRUE(probes.SocketAnswers(base + "/wayland-0"));
    EXPECT_FALSE(probes.SocketAnswers(base + "/wayland-dead"));
    EXPECT_FALSE(probes.SocketAnswers(base + "/wayland-missing"));
    EXPECT_FALSE(probes.SocketAnswers(base));                                // a folder
    EXPECT_FALSE(probes.SocketAnswers(base + "/" + std::string(200, 'w')));  // longer than a socket's path
    close(live);
}

TEST(DisplayProbes, AHandedOverDescriptorMustBeAnOpenSocket) {
    int pair[2], pipeEnds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    ASSERT_EQ(pipe(pipeEnds), 0);
    SystemDisplayProbes probes;
    EXPECT_TRUE(probes.IsOpenSocket(pair[0]));
    EXPECT_FALSE(probes.IsOpenSocket(pipeEnds[0]));
    close(pair[1]);
    EXPECT_FALSE(probes.IsOpenSocket(pair[1]));
    close(pair[0]);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

TEST(DisplayProbes, AnXDisplayWithoutServerDoesNotAnswer) {
    SystemDisplayProbes probes;
    EXPECT_EQ(probes.ConnectX(testing_support::DeadXDisplay()), XAnswer::NoAnswer);
    EXPECT_EQ(probes.ConnectX("no display here"), XAnswer::BadName);
}

TEST(DisplayProbes, QtsPlatformPluginsAreFoundByTheirKeys) {
    SystemDisplayProbes probes;
    // Qt's base packages hold both, and the window tests run on offscreen.
    EXPECT_TRUE(probes.QtPluginInstalled("offscreen"));
    EXPECT_TRUE(probes.QtPluginInstalled("xcb"));
    EXPECT_FALSE(probes.QtPluginInstalled("no-such-platform"));
    // The file's name is not the key: libqxcb.so is "xcb".
    EXPECT_FALSE(probes.QtPluginInstalled("qxcb"));
}

}  // namespace
}  // namespace kelmaro::platform
