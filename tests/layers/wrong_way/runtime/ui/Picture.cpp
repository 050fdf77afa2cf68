#include "runtime/ui/Picture.h"
#include <thread>
#include <mutex>
#include <condition_variable>
#include <vector>
#include <pthread.h>
#  include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>
