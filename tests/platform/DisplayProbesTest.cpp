// The looks at the system behind the display check: Unix sockets that are
// listened on or left behind, handed-over file descriptors, an X display
// without a server, and Qt's installed platform plugins.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>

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
    EXPECT_EQ(probes.ConnectX(testing_support::DeadXDisplay()).Answer, XAnswer::NoAnswer);
    EXPECT_EQ(probes.ConnectX("no display here").Answer, XAnswer::BadName);
}

// An X server of our own that refuses every connection, as a server does
// whose authorisation the game lacks: it listens on the abstract socket of
// the first display number from 67 on that is free, which the X client
// library tries first.
class RefusingXServer {
public:
    explicit RefusingXServer(std::string reason) {
        for (int number = 67; number < 167 && fd_ < 0; ++number) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
            name.copy(address.sun_path + 1, name.size());  // abstract: a leading zero byte
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            if (bind(fd, reinterpret_cast<const sockaddr*>(&address),
                     offsetof(sockaddr_un, sun_path) + 1 + name.size()) == 0 &&
                listen(fd, 1) == 0 && !std::filesystem::exists(name)) {
                fd_ = fd;
                display_ = ":" + std::to_string(number);
            } else {
                close(fd);
            }
        }
        thread_ = std::thread([this, reason = std::move(reason)] { Refuse(reason); });
    }
    ~RefusingXServer() {
        thread_.join();
        if (fd_ >= 0) close(fd_);
    }
    const std::string& Display() const { return display_; }

private:
    void Refuse(const std::string& reason) {
        pollfd waiting{fd_, POLLIN, 0};
        if (fd_ < 0 || poll(&waiting, 1, 10000) != 1) return;
        const int client = accept(fd_, nullptr, nullptr);
        unsigned char setup[12];  // byte order, protocol version, authorisation lengths
        if (read(client, setup, sizeof setup) == 12) {
            // Failed: the reason's length, the protocol version 11.0, the
            // length of what follows in words, in the client's byte order.
            const char words = char((reason.size() + 3) / 4);
            std::string reply = {0, char(reason.size()), 11, 0, 0, 0, words, 0};
            if (setup[0] == 'B') std::swap(reply[2], reply[3]), std::swap(reply[6], reply[7]);
            reply += reason + std::string(words * 4 - reason.size(), '\0');
            EXPECT_EQ(write(client, reply.data(), reply.size()), ssize_t(reply.size()));
        }
        close(client);
    }
    int fd_ = -1;
    std::string display_;
    std::thread thread_;
};

TEST(DisplayProbes, AnXServersRefusalIsCaughtAsTheReason) {
    RefusingXServer server("No protocol specified\n");
    ASSERT_FALSE(server.Display().empty());
    SystemDisplayProbes probes;
    const XReply reply = probes.ConnectX(server.Display());
    EXPECT_EQ(reply.Answer, XAnswer::Refused);
    EXPECT_EQ(reply.Reason, "No protocol specified");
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
