# The fuzz targets of tests/fuzz: their build and how to run them. Sourced
# by ./test and ./fuzz, after scripts/deps.sh.

ZOZO_FUZZ_TARGETS=(weapons controls options optionsroundtrip replay packet rendezvous)
# What zozo_fuzz_run starts a target with.
ZOZO_FUZZ_LAUNCH=()

# Installs clang and libFuzzer when missing, then builds build-fuzz.
zozo_fuzz_build() {
  zozo_install_deps clang-14 libclang-rt-14-dev
  zozo_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOZO_FUZZ=ON
}

# zozo_fuzz_run TARGET CORPUS CRASHES [libFuzzer options...]: new inputs go
# to CORPUS, a crashing input to CRASHES; the committed seeds and data/ are
# only read. Paths are made absolute, since a target may change folder.
zozo_fuzz_run() {
  local target=$1 corpus crashes
  corpus=$(realpath -m "$2")
  crashes=$(realpath -m "$3")
  shift 3
  mkdir -p "$corpus" "$crashes"
  ASAN_OPTIONS=strict_string_checks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "${ZOZO_FUZZ_LAUNCH[@]}" "build-fuzz/tests/fuzz/zozo_fuzz_$target" -dict="$PWD/tests/fuzz/$target.dict" \
    -artifact_prefix="$crashes/" "$@" "$corpus" "$PWD/tests/fuzz/corpus/$target" "$PWD/data"
}

# Each target for a fixed number of runs from a fixed seed and a fresh
# corpus, so that every ./test runs the very same inputs. The addresses of
# code and heap feed libFuzzer's comparison tables, so they are fixed too:
# no address randomization, and no timed rereading of the corpus folder,
# which would shift the heap.
zozo_fuzz_smoke() {
  local runs=30000 target out ZOZO_FUZZ_LAUNCH=()
  if setarch -R true 2>/dev/null; then
    ZOZO_FUZZ_LAUNCH=(setarch -R)
  fi
  for target in "${ZOZO_FUZZ_TARGETS[@]}"; do
    out=build-fuzz/smoke/$target
    rm -rf "$out"
    mkdir -p "$out"
    if ! zozo_fuzz_run "$target" "$out/corpus" "$out/crashes" -runs=$runs -seed=1 -reload=0 >"$out/log" 2>&1; then
      tail -n 40 "$out/log"
      echo "fuzz target $target failed; the input is in $PWD/$out/crashes/"
      return 1
    fi
    echo "$target: $(grep -E '^Done [0-9]+ runs' "$out/log" || true)"
  done
}
