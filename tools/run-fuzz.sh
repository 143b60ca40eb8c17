#!/usr/bin/env bash
# Builds the document reader's, the DXF import's, the metafile reader's, the CSV import's, the
# .xls reader's (in the fuzzer's own process), the .xlsx reader's and the SVG import's fuzz
# targets with clang (every library instrumented for coverage, with AddressSanitizer and
# UndefinedBehaviorSanitizer), writes the seed documents and fuzzes.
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
  zelto_csv_fuzz zelto_xls_fuzz zelto_xlsx_fuzz zelto_svg_fuzz
rm -rf "$build/seeds" "$build/corpus" "$build/dxf-corpus" "$build/metafile-corpus" "$build/metafile-seeds" \
  "$build/csv-corpus" "$build/csv-seeds" "$build/xls-corpus" "$build/xls-seeds" "$build/xlsx-corpus" "$build/xlsx-seeds" \
  "$build/svg-corpus" "$build/svg-seeds"
mkdir -p "$build/corpus" "$build/dxf-corpus" "$build/metafile-corpus" "$build/metafile-seeds" "$build/artifacts" \
  "$build/csv-corpus" "$build/csv-seeds" "$build/xls-corpus" "$build/xls-seeds" "$build/xlsx-corpus" "$build/svg-corpus" \
  "$build/svg-seeds"
cp tests/formats/data/*.emf tests/formats/data/*.wmf "$build/metafile-seeds/"
# The workbook that makes freexl read far past a buffer is the library's fault, which the table
# reader program keeps away from the editor; in the fuzzer's process it would only stop the run.
# The .xls target runs in libFuzzer's fork mode for the same reason: freexl fails on inputs of
# its own within seconds, and each such input is replayed below and judged by its stack.
find tests/platform/data -name '*.xls' ! -name 'xls-freexl-overread.xls' -exec cp {} "$build/xls-seeds/" \;
python3 tools/make-xlsx-seeds.py "$build/xlsx-seeds"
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
  xlsx_limit=(-max_total_time="$1")
  svg_limit=(-max_total_time="$1")
else
  limit=(-seed=1 -runs="${ZELTO_FUZZ_RUNS:-20000}")
  dxf_limit=(-seed=1 -runs="${ZELTO_DXF_FUZZ_RUNS:-5000}")
  metafile_limit=(-seed=1 -runs="${ZELTO_METAFILE_FUZZ_RUNS:-5000}")
  csv_limit=(-seed=1 -runs="${ZELTO_CSV_FUZZ_RUNS:-5000}")
  xls_limit=(-seed=1 -runs="${ZELTO_XLS_FUZZ_RUNS:-5000}")
  xlsx_limit=(-seed=1 -runs="${ZELTO_XLSX_FUZZ_RUNS:-50000}")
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
rm -f "$build"/artifacts/xls-*
"$build/zelto_xls_fuzz" "${xls_limit[@]}" -fork=1 -ignore_crashes=1 -ignore_timeouts=0 -ignore_ooms=0 -timeout=20 \
  -rss_limit_mb=4096 -max_len=65536 -artifact_prefix="$build/artifacts/xls-" -print_final_stats=1 "$build/xls-corpus" "$build/xls-seeds"
"$build/zelto_xlsx_fuzz" "${xlsx_limit[@]}" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
  -artifact_prefix="$build/artifacts/xlsx-" -print_final_stats=1 "$build/xlsx-corpus" "$build/xlsx-seeds"
"$build/zelto_svg_fuzz" "${svg_limit[@]}" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
  -artifact_prefix="$build/artifacts/svg-" -print_final_stats=1 "$build/svg-corpus" "$build/svg-seeds"
# A crash of the .xls target is freexl's own when a frame of the library stands on its stack
# above the first frame in a source file of ours: it is listed and kept. Any other fails the run.
xls_ours=0
for input in "$build"/artifacts/xls-crash-* "$build"/artifacts/xls-leak-*; do
  [ -e "$input" ] || continue
  trace=$("$build/zelto_xls_fuzz" "$input" 2>&1 || true)
  if awk -v ours="$PWD/" '
      /^ +#0 / { if (seen) exit; seen = 1 }
      /^ +#[0-9]+ / { if (index($0, ours) && $0 ~ /\.(cpp|h):[0-9]+/) exit; if ($0 ~ /libfreexl/) library = 1 }
      END { exit library ? 0 : 1 }' <<<"$trace"; then
    echo "freexl fails on $input (the editor reads .xls files in the table reader program)"
  else
    echo "crash in our code on $input"
    xls_ours=1
  fi
done
exit "$xls_ours"
