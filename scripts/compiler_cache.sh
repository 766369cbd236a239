# Sourced by ./run.sh, ./test.sh and scripts/bench.sh from the clone's top folder: sets `launcher` to the CMake option
# that compiles through ccache when it is installed (empty otherwise), with the cache settings every build here shares.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths relative to the clone, so that another clone or a new build folder reuses what this one compiled.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
  # Remembers the hashes of unchanged headers between compiles: a cache hit then takes a fifth of the time.
  export CCACHE_INODECACHE="${CCACHE_INODECACHE:-true}"
fi
