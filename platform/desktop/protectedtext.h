#pragma once
// The protected form of a secret kept in the settings file (the database password `Senha`):
//
//   kProtectedMarker + Base64 (standard alphabet, padded) of
//   nonce (24 bytes) + crypto_secretbox of the text's UTF-16LE bytes
//
// under a random 32-byte key kept in a key file of its own, outside the settings folder:
// $XDG_DATA_HOME/TempQZT/ConfigGadGet.key (default ~/.local/share/TempQZT), mode 0600,
// created by the first protectText on this account. A file copied from another machine or
// account therefore cannot be opened there. A key file kept as a symbolic link is used where it
// leads to a regular file of this user, and never replaced or written through otherwise.
//
// The secret is never logged, shown or put into an error message.

#include "platform/secure/secrettext.h"

#include <QString>

#include <stdexcept>

namespace desktop {

// Tells a protected value from a password stored in clear by an earlier save.
inline constexpr char16_t kProtectedMarker[] = u"{ZB1}";

// what() is the message in UTF-8.
class ProtectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit ProtectionError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// $XDG_DATA_HOME/TempQZT/ConfigGadGet.key, read from the environment at each call.
QString protectionKeyFilePath();

// True when the stored value begins with the marker.
bool isProtectedText(const QString& stored);

// The protected form of `clear`; creates the key file on first use. Throws ProtectionError
// when it cannot protect (key file not creatable or damaged): it never falls back to clear.
QString protectText(const secure::SecretText& clear);

// The clear text of a stored value, in guarded memory (see secure::SecretText). A value with the
// marker that cannot be opened (no key, another key, broken text) gives the empty text; a value
// without the marker is a clear password from an earlier save and comes back unchanged. Never
// throws.
secure::SecretText unprotectSecret(const QString& stored);
// The same in ordinary memory, for a field in which the user edits it.
QString unprotectText(const QString& stored);

} // namespace desktop
