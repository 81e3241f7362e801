#pragma once
// The settings that outlive a run ("Model", "Language") and the application's configuration
// values, kept in one INI file in the user's settings folder under the key path below.
// Value names are compared without regard to case, as the settings have always been.

#include <QString>

namespace zq {

enum class RegistryRoot { LocalMachine };

// "SoftWare\ \ZQ-731": three levels, the middle one a single blank.
QString settingsKeyPath();

// The value's text; "&h" and upper-case hexadecimal digits for a numeric value; "" when the
// value is missing, unreadable, of another kind (binary, a list) or 1024 bytes or longer.
QString GetSettingString(RegistryRoot root, const QString &keyPath, const QString &valueName);

// Writes a text value, replacing a value whose name differs only in case. False on failure.
bool SaveSettingString(RegistryRoot root, const QString &keyPath, const QString &valueName, const QString &value);

// A configuration value of the application from the same store ("" when not configured).
QString configValue(const QString &valueName);

// The file that holds the settings and configuration values, for telling the user where to set one.
QString settingsFileName();

// Why the settings file cannot be written, in the system's words ("Permission denied"), for a
// write that failed: found by trying what a write needs without changing the file (the file
// itself, a new file in its folder, room on the disk). Empty when every trial succeeds.
QString whySettingsCannotBeSaved();

} // namespace zq
