// The test hosts themselves: what other tests rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/MemoryRenderer.h"
#include "tests/support/RecordingRenderer.h"

using support::RecordingRenderer;
using Calls = std::vector<std::string>;

// Makes one buffer of each kind and mixes their calls with the renderer's, to show that a single
// log keeps the order across all three objects.
TEST(RecordingRenderer, NumbersBuffersAndRecordsEveryCallInOrder) {
  RecordingRenderer renderer;
  VertexBuffer* vb = nullptr;
  IndexBuffer* ib = nullptr;
  EXPECT_TRUE(renderer.CreateVertexBuffer(&vb));
  EXPECT_TRUE(renderer.CreateIndexBuffer(&ib));
  vb->Create(2, 8, 0, 0x2);
  // Two floats fill the 8-byte stride given to Create; Add copies stride bytes from this address.
  const float record[2] = {1.0f, 2.0f};
  EXPECT_TRUE(vb->Add(record));
  EXPECT_TRUE(vb->Add(record));
  EXPECT_FALSE(vb->Add(record));  // full
  EXPECT_NE(nullptr, vb->Get(1));
  // Index 2 is the first one past the two records held, and the failed Get is logged all the same.
  EXPECT_EQ(nullptr, vb->Get(2));
  EXPECT_EQ(nullptr, vb->Get(-1));
  ib->Create(3, 2, 0);
  const uint16_t index = 9;
  ib->Add(&index);
  EXPECT_EQ(1, ib->addedCount);
  EXPECT_EQ(9, ib->Get(0));
  // Position 1 is within the capacity of 3 but nothing was added there, so the answer is 0.
  EXPECT_EQ(0, ib->Get(1));
  ib->Select();
  vb->Draw(4, 2, 1);
  renderer.SetTexture(3, 0);
  renderer.BeginFrame(1);
  renderer.SetCamera(1.5f, -8.0f, 0.0f, 0.25f, 0, 0);
  renderer.EndFrame(1);
  // 7 is the default of nextTexture; the file name only reaches the log.
  EXPECT_EQ(7, renderer.LoadTexture("grid.bmp"));
  ib->Release();
  delete ib;
  vb->Release();
  delete vb;
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ((Calls{"Renderer::CreateVertexBuffer -> VertexBuffer#1",
                   "Renderer::CreateIndexBuffer -> IndexBuffer#2",
                   "VertexBuffer#1::Create(2, 8, 0, 0x2)",
                   "VertexBuffer#1::Add(0)",
                   "VertexBuffer#1::Add(1)",
                   "VertexBuffer#1::Add(2)",
                   "VertexBuffer#1::Get(1)",
                   "VertexBuffer#1::Get(2)",
                   "VertexBuffer#1::Get(-1)",
                   "IndexBuffer#2::Create(3, 2, 0)",
                   "IndexBuffer#2::Add(9)",
                   "IndexBuffer#2::Get(0)",
                   "IndexBuffer#2::Get(1)",
                   "IndexBuffer#2::Select()",
                   "VertexBuffer#1::Draw(4, 2, 1)",
                   "Renderer::SetTexture(3, 0)",
                   "Renderer::BeginFrame(1)",
                   "Renderer::SetCamera(1.5, -8, 0, 0.25, 0, 0)",
                   "Renderer::EndFrame(1)",
                   "Renderer::LoadTexture(grid.bmp)",
                   "IndexBuffer#2::Release()",
                   "IndexBuffer#2::~IndexBuffer()",
                   "VertexBuffer#1::Release()",
                   "VertexBuffer#1::~VertexBuffer()"}),
            renderer.Calls());
  EXPECT_EQ("", renderer.BufferProblems());
  // The record stays after deletion, but its buffer pointer was cleared by the destructor.
  EXPECT_EQ(nullptr, renderer.VertexBufferNumber(1));  // deleted
}

TEST(RecordingRenderer, RefusesEitherBuffer) {
  RecordingRenderer renderer;
  renderer.refuseVertexBuffer = true;
  renderer.refuseIndexBuffer = true;
  // Non-null start values prove that a refusal itself writes null to the output; they are never
  // dereferenced.
  VertexBuffer* vb = reinterpret_cast<VertexBuffer*>(1);
  IndexBuffer* ib = reinterpret_cast<IndexBuffer*>(1);
  renderer.CreateVertexBuffer(&vb);
  renderer.CreateIndexBuffer(&ib);
  EXPECT_EQ(nullptr, vb);
  EXPECT_EQ(nullptr, ib);
  EXPECT_EQ((Calls{"Renderer::CreateVertexBuffer -> null", "Renderer::CreateIndexBuffer -> null"}),
            renderer.Calls());
  // Refused buffers leave no record, so they can't show up in BufferProblems.
  EXPECT_TRUE(renderer.Buffers().empty());
}

// Covers both kinds of misuse at once: one buffer deleted without a Release, the other released
// twice and still alive when the report is read.
TEST(RecordingRenderer, ReportsBuffersNotReleasedOrNotDeleted) {
  RecordingRenderer renderer;
  VertexBuffer* vb = nullptr;
  IndexBuffer* ib = nullptr;
  renderer.CreateVertexBuffer(&vb);
  renderer.CreateIndexBuffer(&ib);
  delete vb;  // never released
  ib->Release();
  ib->Release();
  // The index buffer still counts as live in spite of its two releases.
  EXPECT_EQ(1, renderer.LiveBuffers());
  const std::string problems = renderer.BufferProblems();
  EXPECT_NE(std::string::npos, problems.find("VertexBuffer#1 released 0 times"));
  EXPECT_NE(std::string::npos, problems.find("VertexBuffer#1 deleted without one Release"));
  EXPECT_NE(std::string::npos, problems.find("IndexBuffer#2 released 2 times"));
  EXPECT_NE(std::string::npos, problems.find("IndexBuffer#2 deleted 0 times"));
  // Deleted only after the report was taken, so the test itself leaks nothing.
  delete ib;
}

// Has no expectations: it passes if Release and the destructor can still write to the log. The
// buffer's own shared_ptr keeps the state alive once the renderer leaves its scope.
TEST(RecordingRenderer, BuffersMayOutliveTheRenderer) {
  VertexBuffer* vb = nullptr;
  {
    RecordingRenderer renderer;
    renderer.CreateVertexBuffer(&vb);
  }
  vb->Release();
  delete vb;
}

TEST(RecordingRenderer, HiddenIndicesAndQuietAccesses) {
  RecordingRenderer renderer;
  VertexBuffer* vb = nullptr;
  renderer.CreateVertexBuffer(&vb);
  vb->Create(3, 4, 0, 0);
  const float value = 5.0f;
  vb->Add(&value);
  vb->Add(&value);
  // Hides a record that was really added, which lets a test make Get fail at a chosen index.
  renderer.LastVertexBuffer()->hidden.insert(1);
  EXPECT_NE(nullptr, vb->Get(0));
  EXPECT_EQ(nullptr, vb->Get(1));
  // At ignores the hidden set, so the test can still inspect the record that Get withholds.
  EXPECT_EQ(5.0f, *renderer.LastVertexBuffer()->At<float>(1));
  EXPECT_EQ(nullptr, renderer.LastVertexBuffer()->At<double>(1));  // not its record size
  renderer.Log().Clear();
  // The flags silence the log only; the accesses below still take effect.
  renderer.Log().recordAdds = renderer.Log().recordReads = renderer.Log().recordWrites = false;
  vb->Add(&value);
  vb->Get(0);
  vb->Set(0, &value);
  EXPECT_EQ(Calls{}, renderer.Calls());
  // The unlogged Add filled the third and last slot, and Records includes the hidden index 1,
  // hence 3.
  EXPECT_EQ(3u, renderer.LastVertexBuffer()->Records<float>().size());
  vb->Release();
  delete vb;
}

TEST(MemoryRenderer, KeepsDataAndAnswersNullOutside) {
  support::MemoryRenderer renderer;
  VertexBuffer* vb = nullptr;
  IndexBuffer* ib = nullptr;
  renderer.CreateVertexBuffer(&vb);
  renderer.CreateIndexBuffer(&ib);
  EXPECT_EQ(renderer.lastVertexBuffer, vb);
  vb->Create(2, 4, 0, 0);
  const float a = 1.0f, b = 2.0f;
  EXPECT_TRUE(vb->Add(&a));
  EXPECT_TRUE(vb->Set(0, &b));
  // Reads 2 because Set replaced the 1 that was added at index 0.
  EXPECT_EQ(2.0f, *static_cast<const float*>(vb->Get(0)));
  EXPECT_EQ(nullptr, vb->Get(1));
  // Expects the count passed to Create, although just one vertex was added.
  EXPECT_EQ(2, vb->GetCount());
  ib->Create(1, 2, 0);
  const uint16_t i = 4;
  EXPECT_TRUE(ib->Add(&i));
  EXPECT_FALSE(ib->Add(&i));
  EXPECT_EQ(4, ib->Get(0));
  // The refused second Add must not raise the count.
  EXPECT_EQ(1, ib->addedCount);
  delete ib;
  delete vb;
}
