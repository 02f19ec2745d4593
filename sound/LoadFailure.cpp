/*
 * Builds one error text from a path and a reason, both taken as UTF-8, and shows it through
 * platform::MessageDlg.
 */
#include "sound/LoadFailure.h"

#include <QString>

#include "platform/Dialogs.h"

namespace kelmaro {

void ReportLoadFailure(const std::string& path, const std::string& problem) {
    platform::MessageDlg(
        "Failed to load " + QString::fromStdString(path) + " (" + QString::fromStdString(problem) + ").",
        platform::MsgDlgType::Error, platform::MsgDlgButtons::OK);
}

}  // namespace kelmaro
