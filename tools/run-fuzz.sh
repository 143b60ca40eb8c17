#!/usr/bin/env bash
# Builds the document reader's, the DXF import's, the metafile reader's, the CSV import's, the
# .xls reader's (through the table reader program) and the SVG import's fuzz targets with clang (every library instrumented for coverage,
# with AddressSanitizer and UndefinedBehaviorSanitizer), writes the seed documents and fuzzes.
# Fails on any crash, timeout or leak.
#   bash tools/run-fuzz.sh            a short, repeatable run: fixed seed, fixed number of runs
#   bash tools/run-fuzz.sh 600        fuzz for 600 seconds with a random seed
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELTO_SANITIZE=ON \
  -DZELTO_FUZZ=ON -DZELTO_TESTS=OFF -DZELTO_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "${ZELTO_FUZZ_JOBS:-$(nproc)}" --target zelto_document_fuzz zelto_document_seeds zelto_dxf_fuzz zelto_metafile_fuzz \
  zelto_csv_fuzz zelto_xls_fuzz zelto_table_reader zelto_svg_fuzz
rm -rf "$build/seeds" "$build/corpus" "$build/dxf-corpus" "$build/metafile-corpus" "$build/metafile-seeds" \
  "$build/csv-corpus" "$build/csv-seeds" "$build/xls-corpus" "$build/xls-seeds" "$build/svg-corpus" "$build/svg-seeds"
mkdir -p "$build/corpus" "$build/dxf-corpus" "$build/metafile-corpus" "$build/metafile-seeds" "$build/artifacts" \
  "$build/csv-corpus" "$build/csv-seeds" "$build/xls-corpus" "$build/xls-seeds" "$build/svg-corpus" "$build/svg-seeds"
cp tests/formats/data/*.emf tests/formats/data/*.wmf "$build/metafile-seeds/"
cp tests/platform/data/*.xls "$build/xls-seeds/"
cp tests/formats/data/*.svg "$build/svg-seeds/"
printf 'Name,Qty,When\r"b, c",2,"x""y"\r\r' >"$build/csv-seeds/quoted.csv"
printf 'a,b\n1,2\n' >"$build/csv-seeds/line-feeds.csv"
QT_QPA_PLATFORM=offscreen "$build/zelto_document_seeds" "$build/seeds"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1
if [ $# -ge 1 ]; then
  limit=(-max_total_time="$1")
  dxf_limit=(-max_total_time="$1")
  metafile_limit=(-max_total_time="$1")
  csv_limit=(-max_total_time="$1")
  xls_limit=(-max_total_time="$1")
  svg_limit=(-max_total_time="$1")
else
  limit=(-seed=1 -runs="${ZELTO_FUZZ_RUNS:-20000}")
  dxf_limit=(-seed=1 -runs="${ZELTO_DXF_FUZZ_RUNS:-5000}")
  metafile_limit=(-seed=1 -runs="${ZELTO_METAFILE_FUZZ_RUNS:-5000}")
  csv_limit=(-seed=1 -runs="${ZELTO_CSV_FUZZ_RUNS:-5000}")
  # Each run starts the table reader program: two hundred runs take a minute or so.
  xls_limit=(-seed=1 -runs="${ZELTO_XLS_FUZZ_RUNS:-200}")
  svg_limit=(-seed=1 -runs="${ZELTO_SVG_FUZZ_RUNS:-2000}")
fi
# The corpus starts empty each time, so a run with a fixed seed repeats itself.
"$build/zelto_document_fuzz" "${limit[@]}" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$build/corpus" "$build/seeds"
"$build/zelto_dxf_fuzz" "${dxf_limit[@]}" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
  -artifact_prefix="$build/artifacts/dxf-" -print_final_stats=1 "$build/dxf-corpus" tests/formats/data
"$build/zelto_metafile_fuzz" "${metafile_limit[@]}" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
  -artifact_prefix="$build/artifacts/metafile-" -print_final_stats=1 "$build/metafile-corpus" "$build/metafile-seeds"
"$build/zelto_csv_fuzz" "${csv_limit[@]}" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
  -artifact_prefix="$build/artifacts/csv-" -print_final_stats=1 "$build/csv-corpus" "$build/csv-seeds"
"$build/zelto_xls_fuzz" "${xls_limit[@]}" -timeout=60 -rss_limit_mb=4096 -max_len=65536 \
  -artifact_prefix="$build/artifacts/xls-" -print_final_stats=1 "$build/xls-corpus" "$build/xls-seeds"
"$build/zelto_svg_fuzz" "${svg_limit[@]}" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
  -artifact_prefix="$build/artifacts/svg-" -print_final_stats=1 "$build/svg-corpus" "$build/svg-seeds"
