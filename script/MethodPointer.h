// A member function pointer of the bound class, kept by value in its signature's list.
#pragma once

template <class T, class Signature>
class MethodPointer;

template <class T, class Result, class... Args>
class MethodPointer<T, Result(Args...)> {
 public:
  typedef Result (T::*Member)(Args...);

  explicit MethodPointer(Member member) : member(member) {}

  Result Invoke(T* object, Args... args) const { return (object->*member)(args...); }

 private:
  Member member;
};
