#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Signing the Windows packages. The packages as built are signed all
# through or not at all: every program, the installer and the MSI, never
# Qt's or MinGW's DLLs. Then, with a throw-away certificate made here,
# packaging/windows/sign.sh signs copies of the programs, the installer and
# an MSI built from the signed programs, and each signature verifies against
# that certificate (osslsigncode verify), one altered byte breaking it;
# without a certificate sign.sh changes nothing, and with a wrong password
# or a missing file it fails saying so.
#
#   signing.sh PACKAGES HOST_BIN FACTS SOURCE OUT
#
# As wine.sh, which runs it: PACKAGES holds the installer, the MSI and the
# zip; SOURCE is the source tree. Exits non-zero on a failure, 77 when a
# tool is missing.
set -u

. "$(dirname "$0")/../e2e/lib.sh"
clean_env "$@"
packages=$(realpath "$1") src=$(realpath "$4")

need_tools "osslsigncode openssl msitools wixl unzip" osslsigncode openssl wixl msibuild msiextract unzip cmp
setup=$(echo "$packages"/tochkograf-*-setup.exe)
msi=$(echo "$packages"/tochkograf-*-x64.msi)
zip=$(echo "$packages"/tochkograf-*-windows-x64.zip)
[[ -f $setup && -f $msi && -f $zip ]] || { echo "FAIL: no installer, MSI or zip in $packages"; exit 1; }
version=$(basename "$msi" -x64.msi)
version=${version#tochkograf-}
make_work signing
sign=$src/packaging/windows/sign.sh

not() { ! "$@"; }
# has_signature FILE: the file carries a signature, good or not.
has_signature() {
    rm -f "$work/signature"
    osslsigncode extract-signature -in "$1" -out "$work/signature" >/dev/null 2>&1
}
unsigned() { ! has_signature "$1"; }
# verifies FILE: it carries a signature by the throw-away certificate that
# verifies.
verifies() { osslsigncode verify -CAfile "$work/ca.pem" -in "$1" >"$work/verify.log" 2>&1; }
# all TEST FILE...: TEST holds for every file, naming those it does not.
all() {
    local test=$1 file bad=()
    shift
    for file; do "$test" "$file" || bad+=("${file##*/}"); done
    ((${#bad[@]} == 0)) || echo "    not: ${bad[*]}"
    ((${#bad[@]} == 0))
}

# --- The packages as built ---------------------------------------------------
subject="the packages as built"
mkdir "$work/built" && unzip -q "$zip" -d "$work/built"
programs=("$work"/built/Tochkograf/*.exe)
theirs=("$work"/built/Tochkograf/{Qt6,lib}*.dll "$work"/built/Tochkograf/platforms/*.dll)
if has_signature "$setup"; then
    check "are signed: all ${#programs[@]} programs" all has_signature "${programs[@]}"
    check "and the MSI" has_signature "$msi"
else
    check "carry no signature, without a certificate: no program (${#programs[@]})" \
        all unsigned "${programs[@]}"
    check "nor the installer and the MSI" all unsigned "$setup" "$msi"
fi
check "and none of Qt's or MinGW's ${#theirs[@]} DLLs" all unsigned "${theirs[@]}"

# --- Signed with a certificate -------------------------------------------------
subject="signed with a certificate"
# A school's certificate for signing code, self-signed, as a PKCS#12 file
# with a password.
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/ca.pem" -days 2 \
    -subj "/CN=School No. 1/O=School No. 1" -addext extendedKeyUsage=codeSigning \
    -addext keyUsage=digitalSignature >"$work/openssl.log" 2>&1 &&
    openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/ca.pem" -out "$work/school.pfx" \
        -passout pass:secret >>"$work/openssl.log" 2>&1 || { cat "$work/openssl.log"; exit 1; }

copy=$work/copy/Tochkograf
mkdir -p "$work/copy" && cp -r "$work/built/Tochkograf" "$copy" && cp "$setup" "$work/copy/"
# Unsigned to begin with, however they were built.
for file in "$copy"/*.exe "$work/copy/${setup##*/}"; do
    if has_signature "$file"; then
        osslsigncode remove-signature -in "$file" -out "$file.unsigned" >/dev/null && mv "$file.unsigned" "$file"
    fi
done
krab=$copy/krab.exe
cp "$krab" "$work/krab.unsigned"
check "sign.sh changes nothing with no certificate" \
    env -u TOCHKOGRAF_SIGN_PFX "$sign" "$krab"
check "not a byte" cmp -s "$krab" "$work/krab.unsigned"
TOCHKOGRAF_SIGN_PFX=$work/school.pfx TOCHKOGRAF_SIGN_PASS=wrong "$sign" "$krab" 2>"$work/wrong.log"
check "a wrong password fails (exit code $?)" test $? -ne 0
check "saying which file" grep -qF "$krab: not signed" "$work/wrong.log"
check "and leaves it unsigned" cmp -s "$krab" "$work/krab.unsigned"
TOCHKOGRAF_SIGN_PFX=$work/none.pfx "$sign" "$krab" 2>"$work/none.log"
check "a missing certificate fails (exit code $?)" test $? -eq 2
check "naming it" grep -qF "$work/none.pfx: no such certificate" "$work/none.log"

export TOCHKOGRAF_SIGN_PFX=$work/school.pfx TOCHKOGRAF_SIGN_PASS=secret
programs=("$copy"/*.exe)
"$sign" "${programs[@]}"
check "signs the ${#programs[@]} programs (exit code $?)" test $? -eq 0
check "each signature verifies" all verifies "${programs[@]}"
"$sign" "$work/copy/${setup##*/}"
check "the installer's verifies" verifies "$work/copy/${setup##*/}"

signed_msi=$work/copy/tochkograf-$version-x64.msi
"$src/packaging/windows/msi/build-msi.sh" "$src" "$copy" "$version" "$signed_msi" >"$work/msi.log" 2>&1 ||
    cat "$work/msi.log"
"$sign" "$signed_msi"
check "the MSI's verifies" verifies "$signed_msi"
mkdir "$work/extracted" && msiextract -C "$work/extracted" "$signed_msi" >/dev/null
extracted=("$work/extracted/Tochkograf"/*.exe)
check "and the MSI holds the ${#extracted[@]} programs signed" all verifies "${extracted[@]}"

# One byte of the code changed after signing: the signature no longer fits.
cp "$krab" "$work/krab.altered"
printf '\x90' | dd of="$work/krab.altered" bs=1 seek=4096 conv=notrunc status=none
check "one byte altered, Краб's fails to verify" not verifies "$work/krab.altered"

finish_checks signing
