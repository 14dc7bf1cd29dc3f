// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil remembered for the logon session on Windows: a volatile key of
// the user's registry, HKEY_CURRENT_USER\Software\Tochkograf\Pupil. Windows
// keeps a volatile key in memory only, never in the profile's NTUSER.DAT,
// and it goes when the user's hive is unloaded at logoff, as Linux empties
// $XDG_RUNTIME_DIR: the next child on a shared pupil account is asked again.
// (Qt's RuntimeLocation is the home folder on Windows, kept for good.)
#include <windows.h>

#include "lesson/pupil.h"

namespace lesson {
namespace {

const wchar_t kParent[] = L"Software\\Tochkograf";
const wchar_t kKey[] = L"Pupil";
const wchar_t kPath[] = L"Software\\Tochkograf\\Pupil";
const wchar_t kName[] = L"name";
const wchar_t kClass[] = L"class";

// A value of the key, nothing where it is missing, not text or too long.
QString value(const wchar_t* name) {
    wchar_t text[kMaxName + 1];
    DWORD bytes = sizeof text;
    if (::RegGetValueW(HKEY_CURRENT_USER, kPath, name, RRF_RT_REG_SZ, nullptr, text, &bytes) != ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(text);
}

bool set(HKEY key, const wchar_t* name, const QString& text) {
    return ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.utf16()),
                            DWORD((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

}  // namespace

std::optional<Pupil> remembered() {
    const Pupil pupil = named(value(kName), value(kClass));
    if (pupil.name.isEmpty()) return std::nullopt;
    return pupil;
}

void remember(const Pupil& pupil) {
    // The parent is an ordinary key: a key created volatile makes every key
    // later created under it volatile too.
    HKEY parent = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, kParent, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_CREATE_SUB_KEY | DELETE,
                          nullptr, &parent, nullptr) != ERROR_SUCCESS)
        return;
    // Creating opens a key that is there as it is; one kept for good, by
    // whatever wrote it, would keep the pupil for good. So a new one.
    ::RegDeleteKeyW(parent, kKey);
    HKEY key = nullptr;
    const bool created = ::RegCreateKeyExW(parent, kKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_SET_VALUE, nullptr, &key,
                                           nullptr) == ERROR_SUCCESS;
    ::RegCloseKey(parent);
    if (!created) return;
    // The class first: a reader that finds a name finds its class with it.
    if (set(key, kClass, pupil.group)) set(key, kName, pupil.name);
    ::RegCloseKey(key);
}

}  // namespace lesson
