// An empty type per member signature, such as SignatureTag<bool(int32_t, int32_t)>; a value
// of it only picks the signature's overload.
#pragma once

template <class Signature>
struct SignatureTag {
  SignatureTag() {}
};
