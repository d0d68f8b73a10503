#pragma once

namespace quorin {

/// The parts of a screen that keeps its data, its look and its logic apart.
class BaseModel {
public:
    virtual ~BaseModel() = default;
    virtual void Init() {}
};

template <class TModel>
class BaseView {
public:
    virtual ~BaseView() = default;
    virtual void Init(TModel& model) { m_Model = &model; }
    virtual void Open() {}
    virtual void Close() {}

protected:
    TModel* m_Model = nullptr;
};

template <class TView, class TModel>
class BaseCtrl {
public:
    virtual ~BaseCtrl() = default;
    virtual void Init(TView& view, TModel& model) {
        m_View = &view;
        m_Model = &model;
    }

protected:
    TView* m_View = nullptr;
    TModel* m_Model = nullptr;
};

/// Owns the three parts and introduces them to each other.
template <class TModel, class TView, class TCtrl>
class BaseModule {
public:
    BaseModule() {
        m_Model.Init();
        m_View.Init(m_Model);
        m_Ctrl.Init(m_View, m_Model);
    }
    BaseModule(const BaseModule&) = delete;
    BaseModule& operator=(const BaseModule&) = delete;

    void Open() { m_View.Open(); }
    void Close() { m_View.Close(); }

protected:
    TModel m_Model;
    TView m_View;
    TCtrl m_Ctrl;
};

} // namespace quorin
