#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "cloud/cloud_farm.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_model.h"
#include "cloud/service/cloud_service.h"
#include "cloud/service/cloud_store.h"
#include "cloud/service/embedded_cloud.h"
#include "common/persist/memory_stream.h"
#include "support/cloud_manifest_tree.h"
#include "support/embedded_cloud_scene.h"
#include "support/scaled_farm.h"

namespace {

// The farm the store holds as the model's current version, read as the cloud layer reads a download.
std::string StoredFarmName(const std::string& AStorePath, int32_t AModel) {
  TCloudStore store(AStorePath);
  const auto content = store.CurrentContent(AModel);
  if (!content) return "(none)";
  TFarmData set(nullptr);
  TFarm& farm = set.AddFarm();
  TMemoryStream stream(*content);
  stream.SetPosition(0);
  farm.ReadStreamZipped(stream);
  return farm.GetName();
}

}  // namespace

// A window killed (SIGKILL) while it saves a large farm through the embedded service: the store opens afterwards
// with the model as it was before that save or as one of the saves made whole, never torn. The window is a child
// process that saves the (30, 30) farm again and again through the cloud layer, named anew each time.
TEST(EmbeddedCloudStore, AWindowKilledDuringASaveLeavesTheModelWhole) {
  TEmbeddedCloudScene s;
  TCloudFarm& farm = cloud_tree::AddFarm(s.Data, 0, "Hill");
  ASSERT_TRUE(farm.CreateOnServer());
  TCloudModel& model = cloud_tree::AddModel(farm, "Plans", 0, "Plan");
  ASSERT_TRUE(model.CreateOnServer());
  TFarmData set(nullptr);
  TFarm& large = set.AddFarm();
  BuildScaledFarm(large, 30, 30);
  large.SetName("Before");
  ASSERT_TRUE(model.GetFiles().GetCurrent()->UploadToServer(large));
  const int32_t farmID = farm.GetID();
  const int32_t modelID = model.GetID();
  const int32_t user = s.Data.GetConnect()->GetUserID();
  const std::string token = s.Data.GetConnect()->Token;
  const std::string path = s.StorePath();

  for (const int delay : {20, 150, 400, 900, 1600}) {
    SCOPED_TRACE(delay);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The window: its own service and connection over the same store (nothing of the parent's connection is used).
      TEmbeddedCloud cloud(path);
      TCloudData data(nullptr, false);
      data.GetConnect()->SignIn(user, token);
      TCloudFarm& own = cloud_tree::AddFarm(data, farmID, "Hill");
      TCloudModel& ownModel = cloud_tree::AddModel(own, "Plans", modelID, "Plan");
      for (int n = 1;; ++n) {
        large.SetName("After " + std::to_string(n));
        if (!ownModel.GetFiles().GetCurrent()->UploadToServer(large)) _exit(3);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
    const std::string name = StoredFarmName(path, modelID);
    EXPECT_TRUE(name == "Before" || name.rfind("After ", 0) == 0) << name;
  }
  // The parent's own service still reads and writes the store.
  EXPECT_TRUE(model.GetFiles().GetCurrent()->UploadToServer(large));
}
