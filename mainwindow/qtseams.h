#pragma once
// The Qt implementations of the message-box and file-dialog interfaces.

#include "core/seams.h"

namespace zq {

class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer show(const MessageRequest &request) override;
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(const QString &preset, const QString &filter) override;
    QString saveFileName(const QString &preset, const QString &filter) override;
};

// "rq Files (*.rq)|*.rq" -> "rq Files (*.rq)"
QString qtFilter(const QString &filter);

} // namespace zq
