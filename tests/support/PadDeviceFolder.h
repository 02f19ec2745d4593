#pragma once
// The kernel's list of input devices and the folder of their nodes, made up
// by the test: a pad listed there is what makes the game's pads load SDL,
// in which the test's virtual pads live (tests/support/VirtualPad.h).
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/GamePads.h"

namespace kelmaro::testing_support {

class PadDeviceFolder {
public:
    PadDeviceFolder() {
        places_.devices.nodeFolder = (dir_.path() + "/input").toStdString();
        places_.devices.deviceList = (dir_.path() + "/devices").toStdString();
        ::mkdir(places_.devices.nodeFolder.c_str(), 0755);
        std::ofstream{places_.devices.deviceList};
    }

    // Where the pads look; with no device listed until Add.
    const platform::PadPlaces& Places() const { return places_; }

    // The kernel lists a pad with its event node, and the node is there.
    void Add(const std::string& node) {
        list_ += "N: Name=\"Pad\"\nH: Handlers=" + node + " js0\nB: KEY=7cdb000000000000 0 0 0 0\n\n";
        std::ofstream(places_.devices.deviceList) << list_;
        std::ofstream{places_.devices.nodeFolder + "/" + node};
    }
    // The node goes, as when the pad is pulled out.
    void Remove(const std::string& node) { ::unlink((places_.devices.nodeFolder + "/" + node).c_str()); }

private:
    QTemporaryDir dir_;
    platform::PadPlaces places_;
    std::string list_;
};

}  // namespace kelmaro::testing_support
