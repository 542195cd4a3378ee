#pragma once
// The files a user saves an export into or opens: Qt's dialogs, offered in the folder of the last
// file saved or opened in this run of the program (the home folder at first).
#include <string>
#include <string_view>

class QWidget;

namespace dunaro {

// The path chosen; empty when the user cancelled.
std::string askSaveFileName(QWidget* parent, std::string_view title, std::string_view filter, std::string_view suggestedName);
std::string askOpenFileName(QWidget* parent, std::string_view title, std::string_view filter);

}  // namespace dunaro
