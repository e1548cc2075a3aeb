# shellcheck shell=bash
# Sourced, not run: zb_private_home DIR makes DIR a private home for what runs next, so that
# nothing reads or writes the real user's settings, keys or engine configuration: the
# settings, data and runtime folders of the desktop's base-directory variables in it.
zb_private_home() {
  mkdir -p "$1/config" "$1/data" "$1/run"
  chmod 0700 "$1/run"
  export XDG_CONFIG_HOME=$1/config XDG_DATA_HOME=$1/data XDG_RUNTIME_DIR=$1/run
}
