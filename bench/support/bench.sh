# shellcheck shell=bash
# shellcheck disable=SC2154 # $here and $build are the sourcing script's
# What the benchmarks' run scripts share; sourced by them after `set -euo pipefail`, with $here
# the checkout and $build the build folder set:
#
#   bench_build TARGET JOBS   configures $build (Release) and builds TARGET with JOBS jobs
#   bench_server              starts the benchmarks' own loopback Firebird server (scripts/fbserver,
#                             from $dir/server, as the user running them; the end stops it and
#                             removes $workdir unless ZB_BENCH_KEEP is set), exports its address as
#                             ZB_FB_SERVER and its administrator login as ISC_USER / ISC_PASSWORD
#   bench_folder DIR          DIR, made if missing, private to the user (the server runs as them)
#   bench_fill DB [SQL...]    a new ERP database DB holding the ranking benchmark's year of
#                             sales (bench/rankings/generate.sql), then what SQL... add
#   bench_db [SQL...]         $db: ZB_BENCH_DB when set, else one filled by bench_fill in a new
#                             folder $workdir (its name is printed)
#   bench_kept NAME [SQL...]  $db = $dir/NAME.fdb ($dir: ZB_BENCH_DIR, default /tmp/zbbench),
#                             made once and kept: a copy of $dir/rankings.fdb (the ranking
#                             benchmark's year of sales, filled when missing) to which SQL...
#                             are added; ZB_BENCH_REMAKE set makes them again
#   bench_indices FROM TO     TO, unless it exists: a copy of the database FROM with indexes on
#                             the columns a real ERP has foreign keys on
#   bench_emissao FROM TO     TO, unless it exists: a copy of the database FROM with the index a
#                             DBA adds on DOCUREC (DT_EMISSAO)
#   bench_quiet               stderr filter: drops isql's warnings on the dialect 1 DATE type

workdir=""
dir=${ZB_BENCH_DIR:-/tmp/zbbench}

bench_build() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "$2" --target "$1"
}

bench_cleanup() {
  if [ -n "$workdir" ] && [ -z "${ZB_BENCH_KEEP:-}" ]; then rm -rf "$workdir"; fi
  "$here/scripts/fbserver" stop "$dir/server" || true
}

bench_server() {
  mkdir -p "$dir"
  trap bench_cleanup EXIT
  "$here/scripts/fbserver" start "$dir/server"
  # shellcheck disable=SC1091
  . "$dir/server/env"
  export ZB_FB_SERVER ISC_USER ISC_PASSWORD
}

bench_quiet() {
  grep -v -E '^-?DATE data type is now called TIMESTAMP$|^-?SQL warning code = 301$|^-*$' >&2 || true
}

bench_folder() {
  mkdir -p "$1"
  chmod 0700 "$1"
}

bench_fill() {
  local db=$1 sql start
  shift
  echo "Filling $db ..."
  start=$(date +%s)
  "$here/scripts/make-erp-db" "$db" "$here/tests/fixtures/erp/data/10-base.sql"
  for sql in "$here/bench/rankings/generate.sql" "$here/bench/support/statistics.sql" "$@"; do
    isql-fb -b -q -sql_dialect 1 -ch UTF8 -i "$sql" "$db" 2> >(bench_quiet)
  done
  echo "Filled in $(( $(date +%s) - start )) s"
}

bench_db() {
  db=${ZB_BENCH_DB:-}
  if [ -z "$db" ]; then
    workdir=$(mktemp -d /tmp/zbbench.XXXXXX)
    bench_folder "$workdir"
    db="$ZB_FB_SERVER:$workdir/bench.fdb"
    bench_fill "$db" "$@"
  fi
}

# A whole copy of the database file $1 as $2: a full shutdown closes the file on the server
# first.
bench_copy() {
  gfix -shut full -force 0 "$ZB_FB_SERVER:$1"
  cp --sparse=always "$1" "$2.part" || { gfix -online "$ZB_FB_SERVER:$1"; exit 1; }
  gfix -online "$ZB_FB_SERVER:$1"
  chown firebird:firebird "$2.part"
  chmod 0660 "$2.part"
  mv "$2.part" "$2"
  gfix -online "$ZB_FB_SERVER:$2"
}

# The databases are made under another name and renamed when whole, so that one cut short
# is never taken for a finished one.
bench_kept() {
  local name=$1 sql
  shift
  bench_folder "$dir"
  db=$dir/$name.fdb
  if [ -n "${ZB_BENCH_REMAKE:-}" ] && [ -z "${bench_remade:-}" ]; then
    rm -f "$dir"/*.fdb
    bench_remade=1
  fi
  if [ ! -e "$dir/rankings.fdb" ]; then
    bench_fill "$ZB_FB_SERVER:$dir/rankings.new"
    mv "$dir/rankings.new" "$dir/rankings.fdb"
  fi
  if [ ! -e "$db" ]; then
    echo "Copying it into $ZB_FB_SERVER:$db, adding $* ..."
    bench_copy "$dir/rankings.fdb" "$db.new"
    for sql in "$@"; do
      isql-fb -b -q -sql_dialect 1 -ch UTF8 -i "$sql" "$ZB_FB_SERVER:$db.new" 2> >(bench_quiet)
    done
    mv "$db.new" "$db"
  fi
}

bench_indices() {
  if [ -e "$2" ]; then return; fi
  echo "Copying it with the foreign-key indexes into $ZB_FB_SERVER:$2 ..."
  bench_copy "$1" "$2.new"
  isql-fb -b -q -sql_dialect 1 "$ZB_FB_SERVER:$2.new" 2> >(bench_quiet) <<'EOF'
CREATE INDEX FK_PEDIDOI_PRODUTO ON PEDIDOI (CODPROD);
CREATE INDEX FK_PEDIDOC_CLIENTE ON PEDIDOC (CODCLIENTE);
CREATE INDEX FK_PEDIDOC_VENDEND ON PEDIDOC (CODVENDEDOR);
CREATE INDEX FK_PEDIDOC_CDOPERC ON PEDIDOC (CODOPER);
CREATE INDEX FK_COMPPROD_PRODUTO ON COMPPROD (CODPROD);
COMMIT;
EOF
  mv "$2.new" "$2"
}

bench_emissao() {
  if [ -e "$2" ]; then return; fi
  echo "Copying $1 with an index on DOCUREC (DT_EMISSAO) ..."
  bench_copy "$1" "$2.new"
  echo "CREATE INDEX IX_DOCUREC_EMISSAO ON DOCUREC (DT_EMISSAO); COMMIT;" |
    isql-fb -b -q -sql_dialect 1 "$ZB_FB_SERVER:$2.new" 2> >(bench_quiet)
  mv "$2.new" "$2"
}
