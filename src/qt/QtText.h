#pragma once
// The window logic's texts (UTF-8) as Qt strings.
#include <QString>
#include <string_view>

namespace dunaro {

inline QString toQt(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace dunaro
