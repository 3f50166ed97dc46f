# Run as a test when the build was configured without GoogleTest: it fails
# and says why, so that a test run without the real tests is never green.
message(FATAL_ERROR "GoogleTest was not found when this build was configured, so the unit and end-to-end "
                    "tests were not built. Install GoogleTest (on Debian and Ubuntu: libgtest-dev) and "
                    "configure the build again.")
