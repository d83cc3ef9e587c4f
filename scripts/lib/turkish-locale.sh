# Sourced by scripts/run and scripts/test: the Turkish locale the program runs in, generated when the machine
# lacks it. use_turkish_locale exports LANG and LC_ALL as tr_TR.UTF-8, or returns 1 when the locale cannot be
# made (no locale-gen, no right to run it).

turkish_locale_present() {
  locale -a 2>/dev/null | grep -qiE '^tr_TR\.utf-?8$'
}

generate_turkish_locale() {
  local sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  echo "Generating the locale tr_TR.UTF-8"
  if ! grep -qE '^[[:space:]]*tr_TR\.UTF-8[[:space:]]+UTF-8' /etc/locale.gen 2>/dev/null; then
    echo "tr_TR.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null || return 1
  fi
  $sudo locale-gen >/dev/null || return 1
}

use_turkish_locale() {
  if turkish_locale_present || { generate_turkish_locale && turkish_locale_present; }; then
    export LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8
    return 0
  fi
  return 1
}
